#pragma once

// The bitness of a process: it loads only modules and controls of its own.
enum class ProcessBitness { k32, k64 };
