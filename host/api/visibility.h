#pragma once

/// Marks what crosses between module and host. Everything else is hidden.
#define TOLVAREN_API __attribute__((visibility("default")))
