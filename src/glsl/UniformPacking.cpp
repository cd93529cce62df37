// Gives each uniform its place: matrix slots first, then vec4 rows. The engine fills its buffers by these places, so
// every detail is contract, down to the numbering of the padding.
#include <algorithm>
#include <functional>
#include <utility>

#include "ZIRACompiler/GLSLGenerator.h"

namespace shaderengine {

using namespace gcommon;

namespace {

constexpr int32_t kComponentSize = 4, kComponentsInRow = 4, kRowSize = 16, kMatrixSize = 64;
// Both are whole rows, 47 and 30. Pack adds padding a row at a time, so a minimum that is not a
// multiple of 16 would be overshot.
constexpr int32_t kMinimumVertexSize = 752, kMinimumFragmentSize = 480;

/// The state of one packing.
class CPacker {
public:
    // The buckets are a copy that is emptied while packing, so the caller's map keeps its lists.
    // The records are shared pointers, so the slots and swizzles set here show in the caller's
    // values too. The lists and the counter are held by reference and must outlive the packer.
    CPacker(ValueList& uniforms, ValueList& sorted, UniformBuckets waiting, int32_t& paddingCounter)
        : uniforms(uniforms), sorted(sorted), buckets(std::move(waiting)), paddingCounter(paddingCounter) {
        // Records are taken from the back.
        for (auto& [size, records] : buckets)
            std::reverse(records.begin(), records.end());
    }

    // The order of these steps decides every slot. With no uniforms at all in a fragment stage,
    // PlaceLeftovers closes one row of padding and the loop adds 29 more, which makes 480 bytes
    // and 120 padding values.
    void Pack(int32_t minimumSize) {
        // Matrices count their slots apart from the rows, which also start at 0. They go into the
        // sorted list but not into uniforms.
        for (int32_t slot = 0; !buckets[kMatrixSize].empty(); ++slot)
            CGLSLGenerator::PopAndSetSwizzling(false, uniforms, sorted, buckets, kMatrixSize, "", slot, usedBytes);
        FillRows({16});
        FillRows({8, 8});
        FillRows({4, 12});
        FillRows({4, 4, 8});
        FillRows({4, 4, 4, 4});
        PlaceLeftovers();
        while (usedBytes < minimumSize)
            CloseRow(kRowSize);
    }

private:
    // Fills whole rows with records of these sizes, for as long as there are enough of them.
    void FillRows(std::initializer_list<int32_t> sizes) {
        // A size that occurs twice in the pattern needs two records: {4, 4, 8} asks for two of 4
        // bytes and one of 8. Looking up a size that has no bucket creates an empty one, which
        // counts as none.
        const auto suffices = [&](int32_t size) {
            return buckets[size].size() >= static_cast<size_t>(std::count(sizes.begin(), sizes.end(), size));
        };
        for (; std::all_of(sizes.begin(), sizes.end(), suffices); ++row) {
            for (const int32_t size : sizes) {
                // The sizes of each pattern add up to 16, so the component is back at x after
                // every round. A record of 16 bytes is the whole row and needs no swizzle.
                const std::string swizzle = size == kRowSize ? "" : TakeComponents(size);
                CGLSLGenerator::PopAndSetSwizzling(true, uniforms, sorted, buckets, size, swizzle, row, usedBytes);
            }
        }
    }

    // Larger records first, and among equals the last declared first. The last row is always closed by padding.
    void PlaceLeftovers() {
        const std::map<uint64_t, ValueList, std::greater<>> leftovers(buckets.begin(), buckets.end());
        int32_t offset = 0;
        for (const auto& [bucketSize, records] : leftovers) {
            const auto size = static_cast<int32_t>(bucketSize);
            for (const ValuePtr& record : records) {
                // A record that would just fill the row also starts a new one, so some room is
                // left for padding. With 12 and 8 bytes left over, the first gets ".xyz"; 12 + 8
                // is 20, so 4 bytes of padding close the row at ".w". The second gets ".xy" in the
                // next row, which 8 bytes of padding close.
                if (offset + size >= kRowSize)
                    CloseRow(kRowSize - std::exchange(offset, 0));
                offset += size;
                usedBytes += size;
                record->swizzle = TakeComponents(size);
                record->slot = row;
                uniforms.push_back(record);
                sorted.push_back(record);
            }
        }
        CloseRow(kRowSize - offset);
    }

    // The component carries over from call to call, which is how neighbours share a row: 4 bytes
    // and then 12 give ".x" and ".yzw".
    std::string TakeComponents(int32_t size) {
        std::string swizzle = ".";
        for (; size >= kComponentSize; size -= kComponentSize) {
            swizzle += CGLSLGenerator::GetSwizzling(component);
            component = (component + 1) % kComponentsInRow;
        }
        return swizzle;
    }

    // The size is taken by value because MakePaddingUniformList counts its argument down to zero.
    // Padding the rest of the row also brings the component back to x for the next one.
    void CloseRow(int32_t paddingSize) {
        CGLSLGenerator::MakePaddingUniformList(false, uniforms, sorted, paddingCounter, paddingSize, component, row,
                                               usedBytes);
        ++row;
    }

    ValueList& uniforms;
    ValueList& sorted;
    UniformBuckets buckets;
    // Refers to the generator's counter, so the padding names carry on from its present value
    // instead of starting at 0 with each packer.
    int32_t& paddingCounter;
    int32_t row = 0;
    int32_t component = 0;
    int32_t usedBytes = 0;
};

}  // namespace

// Any other stage is refused before the lists are touched. Records are added to the end of both
// lists, which are not cleared.
bool CGLSLGenerator::SortUniformList(EShaderStage stage, ValueList& uniforms, ValueList& sortedUniforms,
                                     const UniformBuckets& uniformBuckets) {
    if (stage != STAGE_VERTEX && stage != STAGE_FRAGMENT)
        return false;
    CPacker packer(uniforms, sortedUniforms, uniformBuckets, paddingCounter);
    packer.Pack(stage == STAGE_VERTEX ? kMinimumVertexSize : kMinimumFragmentSize);
    return true;
}

void CGLSLGenerator::PopAndSetSwizzling(bool deliver, ValueList& uniforms, ValueList& sortedUniforms,
                                        UniformBuckets& buckets, int32_t byteSize, const std::string& swizzle,
                                        int32_t slot, int32_t& usedBytes) {
    // The lookup creates a missing bucket, which is then empty, and the call returns without
    // counting any bytes.
    ValueList& bucket = buckets[byteSize];
    if (bucket.empty())
        return;
    const ValuePtr& record = sortedUniforms.emplace_back(std::move(bucket.back()));
    bucket.pop_back();
    record->swizzle = swizzle;
    record->slot = slot;
    // The sorted list gets the record in either case; deliver decides only whether uniforms gets
    // it as well.
    if (deliver)
        uniforms.push_back(record);
    usedBytes += byteSize;
}

void CGLSLGenerator::MakePaddingUniformList(bool deliver, ValueList& uniforms, ValueList& sortedUniforms,
                                            int32_t& counter, int32_t& byteCount, int32_t& component, int32_t slot,
                                            int32_t& usedBytes) {
    // One float is made for every 4 bytes. Both byteCount and component are references: 8 bytes
    // from component 2 give ".z" and ".w", and leave byteCount at 0 and component at 0.
    for (; byteCount > 0; byteCount -= kComponentSize) {
        const ValuePtr& padding = sortedUniforms.emplace_back(std::make_shared<SCustomShaderValue>());
        padding->type = DATA_TYPE_FLOAT;
        padding->byteSize = kComponentSize;
        padding->name = "ORV_PADDING" + std::to_string(counter++);
        padding->data.resize(kComponentSize);
        padding->swizzle = "." + GetSwizzling(component);
        padding->slot = slot;
        if (deliver)
            uniforms.push_back(padding);
        component = (component + 1) % kComponentsInRow;
        usedBytes += kComponentSize;
    }
}

std::string CGLSLGenerator::GetSwizzling(int32_t component) {
    // An index outside 0 to 3 gives empty text instead of reading beyond the four letters.
    return component >= 0 && component < kComponentsInRow ? std::string(1, "xyzw"[component]) : std::string();
}

}  // namespace shaderengine
