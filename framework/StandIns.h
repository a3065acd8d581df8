#pragma once
// Lasting stand-in objects for handles that no object of ours owns (a DC
// passed to a handler, the font a control uses, the object a selection
// replaced). A stand-in never releases its handle, and the pointer handed out
// stays valid while the handle lives, from any thread.
#include <mutex>
#include <unordered_map>

template <class Handle, class Object>
class StandInMap {
public:
    using Maker = Object* (*)(Handle);   // an object that wraps the handle without owning it
    using Probe = bool (*)(Handle);      // whether the handle still names a live object

    Object* Get(Handle handle, Maker make, Probe isAlive) {
        if (!handle) return nullptr;
        std::lock_guard<std::mutex> guard(m_lock);
        auto found = m_objects.find(handle);
        if (found != m_objects.end()) return found->second;
        if (m_objects.size() >= kSweepThreshold) DropDead(isAlive);
        Object* object = make(handle);
        m_objects.emplace(handle, object);
        return object;
    }

    // One map per object type for the whole process; never destroyed, so
    // code running during static destruction can still use it.
    static StandInMap& Instance() {
        static StandInMap* map = new StandInMap;
        return *map;
    }

private:
    static constexpr size_t kSweepThreshold = 256;

    // Stand-ins are only dropped here, under the lock, once their handle is gone.
    void DropDead(Probe isAlive) {
        for (auto it = m_objects.begin(); it != m_objects.end();) {
            if (isAlive(it->first)) {
                ++it;
            } else {
                delete it->second;
                it = m_objects.erase(it);
            }
        }
    }

    std::mutex m_lock;
    std::unordered_map<Handle, Object*> m_objects;
};
