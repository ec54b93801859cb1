// Ports: how a lower tier of the tree asks a higher one without including it
// (docs/layering.md). The lower tier owns a small interface and one
// Port<Interface> slot for it; the assembly layer installs the one production
// implementation at start-up (assembly::installPorts), before the first frame.
//
//   // gamecore/entity/player/HeroQuests.h (the world)
//   class HeroQuests {
//   public:
//       static Port<HeroQuests> port;
//       virtual bool questRunGoingOn() const = 0;
//   protected:
//       ~HeroQuests() = default;
//   };
//
//   // at the call
//   if (auto* quests = HeroQuests::port.get(); quests && quests->questRunGoingOn()) ...
//
// A port asked before anything was installed is an error: get() logs
// "port <name> is not installed" (once per port) and gives nullptr, and the
// caller goes on as if the higher tier had nothing to say. Every port made in
// the program is listed by PortSlot::all(), so a test of the real start-up
// can see that none is left uninstalled.
//
// Ports are objects of static storage; game thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class PortSlot {
public:
    PortSlot(const PortSlot&) = delete;
    PortSlot& operator=(const PortSlot&) = delete;

    std::string_view name() const { return name_; }
    bool installed() const { return installed_; }

    // Every port of the program, in the order they were made.
    static const std::vector<const PortSlot*>& all();
    // The names of the ports that nothing has installed, in that order.
    static std::vector<std::string> missing();

protected:
    explicit PortSlot(std::string_view name);
    ~PortSlot();

    // Installing: true when `impl` may take the slot. A second, different
    // implementation is refused with an error line (there is one).
    bool accept(const void* impl, const void* current);
    // The error line of a get() before install, once per port.
    void reportMissing() const;

private:
    std::string name_;
    bool installed_ = false;
    mutable bool reported_ = false;
};

template <typename Interface>
class Port final : public PortSlot {
public:
    explicit Port(std::string_view name) : PortSlot(name) {}

    // The production implementation; it outlives every call through the port.
    void install(Interface& impl) {
        if (accept(&impl, impl_)) impl_ = &impl;
    }
    // The implementation, or nullptr after the error line when none is installed.
    Interface* get() const {
        if (impl_ == nullptr) reportMissing();
        return impl_;
    }

private:
    Interface* impl_ = nullptr;
};
