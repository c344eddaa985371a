#pragma once
// Least form of the hospital builder: puts the current hospital in the scene. Static; main thread.
namespace game {

class ManagerHospital {
public:
    // Instantiates "Hospital/Hospital" + the current hospital id at the origin, or, without that
    // template (logged), a bare hospital object; either carries the level driver.
    static void InsHos();
};

}  // namespace game
