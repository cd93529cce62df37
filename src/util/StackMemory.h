#pragma once

namespace memory {

/// Releases nothing: a scratch buffer belongs to the scope that reserved it.
inline void StackFree(void* /*buffer*/) {}

/// Holds a scratch buffer for the length of a scope, without owning it.
class StackMemory {
public:
    explicit StackMemory(void* buffer) : buffer(buffer) {}
    StackMemory(const StackMemory&) = delete;
    StackMemory& operator=(const StackMemory&) = delete;
    virtual ~StackMemory() { StackFree(buffer); }

    void* Get() const { return buffer; }

private:
    void* buffer;
};

}  // namespace memory
