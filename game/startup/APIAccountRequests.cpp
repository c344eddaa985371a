/*
 * Fills the forms of the device verification and the version notice. The verification works out
 * the two values that can fail, the identifier and the IPv4 address, before it adds its first
 * field, so these checks throw while the form is still empty. APIBase::New runs both InitPostData
 * methods, so such a throw reaches the caller of New.
 */
#include "game/startup/APIAccountRequests.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/io/Device.h"
#include "game/startup/DataLoginUtils.h"

namespace game {

std::string APIVerify::FirstIPv4Address() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return {};
    char text[INET_ADDRSTRLEN] = {};
    std::string address;
    // The resolver's list is walked until one entry converts to text, so its order decides which
    // address a host with several gets.
    for (addrinfo* a = found; a && address.empty(); a = a->ai_next) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (a->ai_family == AF_INET && inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) address = text;
    }
    freeaddrinfo(found);
    return address;
}

void APIVerify::InitPostData() {
    // A platform hook, when set, takes the place of the engine's device id.
    const std::string identifier =
        DataLoginUtils::PlatformDeviceId ? DataLoginUtils::PlatformDeviceId() : engine::Device::DeviceId();
    // substr(15, 9) below takes characters 15 to 23, so 24 is the shortest identifier that fills
    // it.
    if (identifier.size() < 24)
        throw std::runtime_error("the device identifier is shorter than 24 characters");
    const std::string address = FirstIPv4Address();
    if (address.empty()) throw std::runtime_error("No network adapters with an IPv4 address in the system!");
    AddField("device_id", identifier.substr(15, 9));
    AddField("ip_address", address);
    AddField("device_name", engine::Device::DeviceName());
}

void APIForceAvarID::InitPostData() {
    const std::string version = engine::Device::AppVersion();
    // Exactly these three versions send "1"; 1.2.9, say, sends "0".
    const bool force = version == "1.2.6" || version == "1.2.7" || version == "1.2.8";
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("need_force", force ? "1" : "0");
    AddField("version", version);
}

}  // namespace game
