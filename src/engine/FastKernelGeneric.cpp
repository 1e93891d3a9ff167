// The kernel for every processor, and the choice of the fastest copy at run time.
#include <atomic>
#include <climits>
#include <cstdint>

#include "engine/FastKernel.h"
#include "engine/MoveOrder.h"

namespace FastKernelGeneric {
#include "engine/BitKernel.inl"
#include "engine/FastSearchKernel.inl"
} // namespace FastKernelGeneric

const FastKernel& GenericFastKernel()
{
    static constexpr FastKernel kernel = FastKernelGeneric::MakeKernel("generic");
    return kernel;
}

#if defined(TESSARO_HAVE_AVX2_KERNEL)
const FastKernel& BuiltAvx2FastKernel();
#endif

const FastKernel* Avx2FastKernel()
{
#if defined(TESSARO_HAVE_AVX2_KERNEL)
    // Fills in the data __builtin_cpu_supports reads, which matters if this runs before the
    // program's constructors have.
    __builtin_cpu_init();
    // All four are required: the copy may use any instruction it was built with, and a processor
    // lacking one would fault.
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
        __builtin_cpu_supports("popcnt"))
        return &BuiltAvx2FastKernel();
#endif
    return nullptr;
}

const FastKernel& BestFastKernel()
{
    // The processor is checked at the first call only; the pointer, null included, is kept.
    static const FastKernel* best = Avx2FastKernel();
    return best != nullptr ? *best : GenericFastKernel();
}
