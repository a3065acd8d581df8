#pragma once
// How a simulated loader takes over its HID commands from the device.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include "sim/Simulator.h"

namespace sim {

// What the device does now on each command, for a loader that takes only
// one report form and hands the others on.
inline std::map<uint8_t, CommandHandler> HandlersOf(const Device& device, std::initializer_list<uint8_t> commands) {
    std::map<uint8_t, CommandHandler> handlers;
    for (uint8_t command : commands) handlers[command] = device.HandlerOf(command);
    return handlers;
}

// From now on the device answers each of `commands` through `loader`.
template <class Loader>
void RouteCommands(Device& device, const std::shared_ptr<Loader>& loader, std::initializer_list<uint8_t> commands) {
    for (uint8_t command : commands)
        device.SetCommandHandler(command, [loader](Device& target, const HidRequest& request) {
            return loader->Answer(target, request);
        });
}

// A copy of a record's field taken under the record's lock: the test thread
// reads while the device thread writes.
template <class Field>
Field LockedCopy(std::mutex& lock, const Field& field) {
    std::lock_guard<std::mutex> guard(lock);
    return field;
}

}  // namespace sim
