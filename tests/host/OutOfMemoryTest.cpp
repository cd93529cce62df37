// A program of its own, since it replaces the allocator.
#include <cstdlib>
#include <new>

#include "support/Compiling.h"

namespace {

// The allocations are counted from 0, and those from `firstFailure` up to `lastFailure` fail.
size_t allocations = 0;
size_t firstFailure = SIZE_MAX;
size_t lastFailure = SIZE_MAX;

}  // namespace

[[gnu::visibility("default"), gnu::noinline]] void* operator new(size_t size) {
    const size_t number = allocations++;
    void* memory = number >= firstFailure && number <= lastFailure ? nullptr : std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::visibility("default"), gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::visibility("default"), gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace test {
namespace {

// Lets each allocation of `compile` fail in turn: alone, and with all that follow it.
void ExpectFailureAtEveryAllocation(const std::function<bool(std::string&)>& compile) {
    for (size_t k = 0;; ++k) {
        for (const size_t last : {k, SIZE_MAX}) {
            std::string log;
            allocations = 0;
            firstFailure = k;
            lastFailure = last;
            const bool succeeded = compile(log);
            firstFailure = lastFailure = SIZE_MAX;
            if (allocations <= k) {
                EXPECT_GT(k, 0u);
                return;
            }
            ASSERT_FALSE(succeeded) << k;
            if (last == k) {
                ASSERT_THAT(log, EndsWith("Out of memory.\n")) << k;
            }
        }
    }
}

TEST(OutOfMemory, IsAFailureAndNoException) {
    for (const std::string items : {"#define F(x) x * x\nvoid main() { a = F(1); }", "void main() { ; }"}) {
        const std::string source = Shader(Pass("shader vertex {\n" + items + "}"));
        const std::vector<uint8_t> bytes(source.begin(), source.end());
        const std::string librarySource = Library(items);
        std::shared_ptr<SAstZIRADescriptor> shader;
        std::shared_ptr<SAstZIRALibDescriptor> library;
        ExpectFailureAtEveryAllocation([&](std::string& log) { return Compile(bytes, "s", shader, log); });
        ExpectFailureAtEveryAllocation([&](std::string& log) { return CompileLib(librarySource, "l", library, log); });
    }
}

}  // namespace
}  // namespace test
