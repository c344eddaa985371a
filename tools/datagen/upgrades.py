"""The seven hospitals' upgrade tables ("table_upgrade_" + hospital id).

Rows. Every list holds its rows in ID order 1, 2, 3 ... (a row's ID is its position + 1); the device
and revenue rows follow tablegen's device_rows / revenue_rows, whose order the hospital templates' row
indexes (_ID_TableDevices, _ID_TableRevenue, _Name) are built from. A device's row shape follows what
its kind reads in a level: shelves and water stations hold stock and take time (slot ranks, then time
cuts), machines and counters only take time (time cuts), the tool stations and the weather machine read
neither (one rank, nothing to buy), and the beds' row counts the open beds (slot ranks). Base values
(rank 1) are what the levels were balanced on: 2 of stock, 6 s of work, 2 beds, 5 + 2 (h - 1)
coins of revenue, 8 s of healing, 2 trays at speed 3, no chairs.

Pacing rule. pay(h, L) is what level L of hospital h pays a player who wins it: its patients times the
coins of one patient (discharge + orders x base revenue, the estimate the level goals are drawn from)
times 0.6, about a fifth above the goal. All ranks of all rows of a hospital together cost
BUDGET_SHARE of what the hospital's levels pay in total, so a player who wins every level can buy
nearly everything by the hospital's last level. Within that budget a rank's price is proportional to
pay(unlock level of its row) x WEIGHT[kind] x GROWTH^(rank - 1): a row's first rank costs about what a
level pays when the row opens (a level won buys about one upgrade), and each further rank costs
GROWTH times the one before. Prices are rounded to 5 coins and are at least MIN_PRICE.
Automatic devices cost gems (50 and 80), outside the coin budget.
"""
import os
import re

from levels import discharge_coins, revenue_base, order_mix, gameplay_row
from tablegen import (HOSPITALS, UNLOCK_LEVELS, level_range, device_rows, revenue_rows, device_unlock_level,
                      BEDS_ROW, write)

BUDGET_SHARE = 0.8
GROWTH = 1.4
MIN_PRICE = 10
WEIGHT = {"Nurse": 1.5, "Doctor": 1.2, "Device": 1.0, "Revenue": 0.8, "Patience": 0.8}

LAYOUTS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layout", "hospitals"))
STOCK_KINDS = {"TypeMedicine", "DevicesWater", "DevicesWaterVending"}
NOTHING_TO_BUY = {"DevicesTools", "DevicesHarmonic"}
WORK_TIME = 6  # seconds of work at rank 1, every kind alike
SOS_HOSPITALS = (2, 7)  # their patients have six patience upgrades, the others four


def device_kinds(h):
    kinds = {}
    with open(os.path.join(LAYOUTS, "hospital%d.layout" % h), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"device\s+(\d+)\s+(\w+)", line)
            if m:
                kinds[int(m.group(1))] = m.group(2)
    return kinds


def pay(h, level):
    row = gameplay_row(h, level, False)
    patients = row["Cus"] if row["Mode"] == 0 else int(row["Time"] / 7 * 0.8)
    cus_order, _ = order_mix(h, level, False)
    orders = (cus_order[0] + 2 * cus_order[1] + 3 * cus_order[2]) / 10
    return patients * (discharge_coins(h) + orders * revenue_base(h)) * 0.6


def item(group, item_id, unlock, max_rank, p1, p2, name, icon_changes=False):
    return {"Group": group, "ID": item_id, "NameGroup": group, "LevelUnlock": unlock, "MaxRank": max_rank,
            "Property1": p1, "Default": p1[:1], "Property2": p2, "Price": [], "PlusPrice": 0,
            "NameKey": name, "DetailKey": name + "_detail", "EffectKey1": name + "_effect1",
            "EffectKey2": name + "_effect2", "EffectProperty1": name + "_value1", "EffectProperty2": name + "_value2",
            "IconName": name, "ChangeIcon": 1 if icon_changes else 0}


def device_item(h, position, device, kind):
    unlock = device_unlock_level(h, device)
    if device == BEDS_ROW:
        return item("Device", position, UNLOCK_LEVELS[h - 1] + 1, 5, [2, 3, 4, 5, 6], [0], "Beds")
    name = "Device%d" % device
    time = WORK_TIME
    if kind in NOTHING_TO_BUY:
        return item("Device", position, unlock, 1, [1], [0], name)
    if kind in STOCK_KINDS:
        return item("Device", position, unlock, 5, [2, 3], [time, 10, 15, 20], name)
    return item("Device", position, unlock, 5, [1], [time, 10, 10, 15, 15], name)


def rows_of(h):
    u = UNLOCK_LEVELS[h - 1] + 1
    kinds = device_kinds(h)
    nurse = [item("Nurse", 1, u, 3, [2, 3, 4], [], "NurseTray"),
             item("Nurse", 2, u, 5, [3, 10, 10, 10, 10], [], "NurseSpeed")]
    doctor = [item("Doctor", d, u, 5, [8], [4], "Doctor%d" % d) for d in range(1, 6)]
    auto = [item("AutoDevice", 1, u + 10, 2, [], [], "AutoClean"), item("AutoDevice", 2, u + 20, 2, [], [], "AutoWater")]
    auto[0]["Price"], auto[1]["Price"] = [50], [80]
    device = [device_item(h, i, d, kinds.get(d, "")) for i, d in enumerate(device_rows(h), 1)]
    revenue = [item("Revenue", i, device_unlock_level(h, d), 5, [0, 10, 15, 20, 25], [revenue_base(h)], "Revenue%d" % d)
               for i, d in enumerate(revenue_rows(h), 1)]
    for row, d in zip(revenue, revenue_rows(h)):
        row["IconName"] = "Device%d" % d
    patiences = 7 if h in SOS_HOSPITALS else 5
    patience = [item("Patience", 1, u, 3, [0, 1, 2], [], "Chairs")] + \
               [item("Patience", p, u + 3 * p, 5, [0], [0, 3, 6, 9, 12], "Patience%d" % p) for p in range(2, patiences + 1)]
    return {"Nurse": nurse, "Doctor": doctor, "AutoDevice": auto, "Device": device, "Revenue": revenue,
            "Patience": patience}


def price_rows(h, table):
    """Prices of every coin row, scaled so the hospital's ranks cost BUDGET_SHARE of its levels' pay."""
    budget = BUDGET_SHARE * sum(pay(h, level) for level in level_range(h))
    coin_rows = [(kind, row) for kind in WEIGHT for row in table[kind]]
    shape = lambda kind, row: [pay(h, max(row["LevelUnlock"], level_range(h)[0])) * WEIGHT[kind] * GROWTH ** r
                               for r in range(row["MaxRank"] - 1)]
    scale = budget / sum(sum(shape(kind, row)) for kind, row in coin_rows)
    for kind, row in coin_rows:
        row["Price"] = [max(MIN_PRICE, int(round(p * scale / 5.0)) * 5) for p in shape(kind, row)]
        # Ranks past the list (never reached by these tables) keep rising by the last step.
        row["PlusPrice"] = row["Price"][-1] - row["Price"][-2] if len(row["Price"]) >= 2 else 0


def upgrade_table(h):
    table = rows_of(h)
    price_rows(h, table)
    return table


def write_upgrade_tables():
    return [write("table_upgrade_%d" % h, upgrade_table(h)) for h in range(1, HOSPITALS + 1)]
