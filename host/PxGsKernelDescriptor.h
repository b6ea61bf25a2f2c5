// What a caller needs of a graphics kernel: a set of named capabilities.
#pragma once

#include <set>
#include <string>

class PxGsKernelDescriptor {
public:
    using Capability = const char*;
    static const Capability k2DDrawing;
    static const Capability k3DDrawing;
    static const Capability k3DRendering;

    PxGsKernelDescriptor() = default;
    void addRequirement(Capability capability) { capabilities_.insert(capability); }
    void addSupport(Capability capability) { capabilities_.insert(capability); }
    bool lists(Capability capability) const { return capabilities_.count(capability) != 0; }
    // True when every capability the requirements list is listed here.
    bool supports(const PxGsKernelDescriptor& requirements) const;
    bool isEmpty() const { return capabilities_.empty(); }

private:
    std::set<std::string> capabilities_;
};
