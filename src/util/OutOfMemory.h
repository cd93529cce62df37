#pragma once

#include <new>

namespace util {

/// Short enough for a string to hold without an allocation.
inline constexpr char kOutOfMemory[] = "Out of memory.\n";

/// Gives what `work` gives, or false if memory runs out. `report` then gets the message, which is dropped if there is
/// no memory for that either.
template <class Work, class Report>
bool CatchOutOfMemory(const Work& work, const Report& report) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        try {
            report(kOutOfMemory);
        } catch (const std::bad_alloc&) {
        }
        return false;
    }
}

}  // namespace util
