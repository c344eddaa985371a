"""Checks of the layout tool: the committed templates are current, and a broken layout is refused with
the reason named. Run: python3 -m unittest tools/layout/test_layout.py (from the checkout)."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layout  # noqa: E402


class LayoutTest(unittest.TestCase):
    def setUp(self):
        self.desc = layout.parse(os.path.join(layout.DESCRIPTIONS, "hospital1.layout"))
        self.nurse = layout.nurse_data(self.desc)

    def test_committed_templates_are_current_and_pass_the_checks(self):
        self.assertEqual(layout.main(["--check"]), 0)

    def test_broken_layouts_are_refused_naming_the_fault(self):
        def without_device(desc, nurse, device_id):
            desc["devices"] = [d for d in desc["devices"] if d["id"] != device_id]

        def spot_off_the_graph(desc, nurse, device_id):
            nurse["devicePoints"][str(device_id)] = len(nurse["waypoints"]) + 3

        def cut_graph(desc, nurse, device_id):
            nurse["connections"] = [e for e in nurse["connections"] if device_id not in e]

        def shelf_not_served(desc, nurse, device_id):
            for d in desc["devices"]:
                if d["id"] == device_id:
                    d["order"] = 0

        def onto_another(desc, nurse, device_id):
            spots, waypoints = nurse["devicePoints"], nurse["waypoints"]
            other = waypoints[spots["2"]]
            spot = waypoints[spots[str(device_id)]]
            for d in desc["devices"]:
                if d["id"] == device_id:
                    d["offset"] = [other[0] - spot[0] - 0.88, other[1] - spot[1] + 0.63]

        def same_stop(desc, nurse, device_id):
            nurse["devicePoints"][str(device_id)] = nurse["devicePoints"]["2"]

        def same_place(desc, nurse, device_id):
            nurse["waypoints"][nurse["devicePoints"][str(device_id)]] = list(nurse["waypoints"][nurse["devicePoints"]["6"]])

        cases = [
            (same_stop, 3, ["device 3 stops where device 2 does"]),
            (same_place, 11, ["device 11 stops where device 6 does"]),
            (onto_another, 17, ["device 17's tap area overlaps device 2's"]),
            (without_device, 5, ["asks for order 5", "waypoint for device 5"]),
            (spot_off_the_graph, 9, ["device 9 stands at waypoint"]),
            (cut_graph, 27, ["cannot be reached from waypoint 0"]),
            (shelf_not_served, 3, ["asks for order 3, which no device of hospital 1 serves"]),
        ]
        self.assertEqual(layout.check(self.desc, self.nurse), [])
        for breaker, device_id, expected in cases:
            with self.subTest(breaker.__name__):
                desc, nurse = copy.deepcopy(self.desc), copy.deepcopy(self.nurse)
                breaker(desc, nurse, device_id)
                problems = "\n".join(layout.check(desc, nurse))
                for text in expected:
                    self.assertIn(text, problems)

    def test_every_device_of_every_hospital_stops_on_its_nurse_waypoint(self):
        for name in sorted(n for n in os.listdir(layout.DESCRIPTIONS) if n.endswith(".layout")):
            with self.subTest(name):
                desc = layout.parse(os.path.join(layout.DESCRIPTIONS, name))
                nurse = layout.nurse_data(desc)
                template = layout.build(desc, nurse)
                devices = next(c for c in template["children"] if c["name"] == "Devices")["children"]
                self.assertEqual(len(devices), len(desc["devices"]))
                waypoints = nurse["waypoints"]
                for device in devices:
                    d_id = int(device["name"][len("Device"):])
                    stop = next(c for c in device["children"] if c["name"] == "Point")["position"]
                    at = [device["position"][0] + stop[0], device["position"][1] + stop[1]]
                    spot = waypoints[nurse["devicePoints"][str(d_id)]]
                    self.assertAlmostEqual(at[0], spot[0], places=3, msg=f"device {d_id}")
                    self.assertAlmostEqual(at[1], spot[1], places=3, msg=f"device {d_id}")
                    # Lined-up devices stand behind the nurse, toward the nearer wall.
                    if device["position"][1] != spot[1]:
                        self.assertEqual(device["position"][1] > spot[1], spot[1] > 0, msg=f"device {d_id}")

    def test_a_device_line_may_hand_out_several_orders(self):
        desc = layout.parse(os.path.join(layout.DESCRIPTIONS, "hospital3.layout"))
        nurse = layout.nurse_data(desc)
        self.assertEqual(layout.check(desc, nurse), [])
        sterilizer = next(d for d in desc["devices"] if d["id"] == 8)
        self.assertEqual((sterilizer["order"], sterilizer["also"]), (8, [14, 15]))
        sterilizer["also"] = []
        problems = "\n".join(layout.check(desc, nurse))
        for order in (14, 15):
            self.assertIn(f"asks for order {order}, which no device of hospital 3 serves", problems)

    def test_emergency_beds_and_the_ambulance_bay_come_together(self):
        desc = layout.parse(os.path.join(layout.DESCRIPTIONS, "hospital2.layout"))
        nurse = layout.nurse_data(desc)
        self.assertEqual(layout.check(desc, nurse), [])
        bay = desc.pop("ambulance")
        self.assertIn("emergency beds [21, 22] need an 'ambulance' line", "\n".join(layout.check(desc, nurse)))
        self.desc["ambulance"] = bay
        self.assertIn("an ambulance bay needs the emergency beds 21 and 22",
                      "\n".join(layout.check(self.desc, self.nurse)))

    def test_the_sterilization_area_lends_device_8_its_first_machine(self):
        desc = layout.parse(os.path.join(layout.DESCRIPTIONS, "hospital3.layout"))
        template = layout.build(desc, layout.nurse_data(desc))
        registry = next(c for c in template["children"] if c["name"] == "Registry")["components"][0]
        self.assertEqual(registry["_Devices_All"][8], "Devices/Device8/May1")
        self.assertEqual(registry["_ListPointDevices"][8], "Devices/Device8/Point")
        area = next(d for d in next(c for c in template["children"] if c["name"] == "Devices")["children"]
                    if d["name"] == "Device8")
        machines = [c for c in area["children"] if c["name"] in ("May1", "May2")]
        # Both machines stop the nurse at the area's point, which does not move with them.
        self.assertEqual([m["components"][0]["_PointDevices"] for m in machines], ["Devices/Device8/Point"] * 2)
        self.assertEqual([m["components"][0]["IDMachines"] for m in machines], [1, 2])


if __name__ == "__main__":
    unittest.main()
