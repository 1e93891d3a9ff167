// The kernel for processors with AVX2, BMI and POPCNT; built with those instructions enabled,
// and only ever called after the processor has been checked for them.
#include <atomic>
#include <climits>
#include <cstdint>

#include "engine/FastKernel.h"
#include "engine/MoveOrder.h"

namespace FastKernelAvx2 {
#include "engine/BitKernel.inl"
#include "engine/FastSearchKernel.inl"
} // namespace FastKernelAvx2

const FastKernel& BuiltAvx2FastKernel()
{
    static constexpr FastKernel kernel = FastKernelAvx2::MakeKernel("avx2");
    return kernel;
}
