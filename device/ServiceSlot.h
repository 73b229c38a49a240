#pragma once
// The one installed implementation of a device service interface. A program installs its
// services at start-up and checks there that none is missing; a use before that ends the
// program with the service's name, rather than running on with buttons that do nothing.

#include <atomic>

namespace device {

// Ends the program: the service named was asked for but never installed.
[[noreturn]] void serviceMissing(const char *name);

// Service names itself in a constant kName.
template <class Service>
class ServiceSlot
{
public:
    static Service *installed() { return s_service.load(); }
    // Not owned; null uninstalls. Gives back the one it replaces.
    static Service *install(Service *service) { return s_service.exchange(service); }
    static Service &get()
    {
        Service *service = s_service.load();
        if (!service)
            serviceMissing(Service::kName);
        return *service;
    }

private:
    inline static std::atomic<Service *> s_service{nullptr};
};

} // namespace device
