/*
 * Bounds a send by its size: 100 bytes get 2200 ms.
 */
#include "SendLimits.h"

namespace rq817 {

int sendTimeoutMs(qsizetype bytes)
{
    return 2000 + static_cast<int>(qMin<qsizetype>(bytes, 1 << 20) * 2);
}

} // namespace rq817
