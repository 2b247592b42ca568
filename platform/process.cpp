/*
 * Gives the system's number for the running process.
 */
#include "platform/process.h"

#include <unistd.h>

namespace tolvaren::platform {

int processId()
{
    return ::getpid();
}

} // namespace tolvaren::platform
