#pragma once

// Why the record could not be opened or written.
enum class RecordFault { None, ReadOnly, DiskFull, Busy, Newer, Damaged, Other };
