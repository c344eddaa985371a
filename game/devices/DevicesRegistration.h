#pragma once
// Registers the device types with the template factory (idempotent), so kinds defined elsewhere can name
// the device base as theirs.
namespace game {

void RegisterDeviceTypes();

}  // namespace game
