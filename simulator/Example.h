#pragma once

#include <vector>

#include "simulator/Flash.h"
#include "simulator/Records.h"

// What the simulated tool holds unless it is given something else. The noise is the same on every run.
namespace simulator {

inline constexpr char ExampleSerialNumber[] = "SIM1042";

/// The job of Well.h. Given a count, the same story in so many records, one a second.
std::vector<JobRecord> ExampleJob();
std::vector<JobRecord> ExampleJob(int records);

/// The perforating shot: quiet for a quarter of its samples, then a pulse that rings down.
Burst ExampleBurst(int firmwareDay, int pages);

/// A window trigger with code 46, the shortest burst and a time-out of 60 s. Where the firmware knows program steps:
/// 1.75 hours without bursting, 0.25 with, 4.25 without.
QByteArray ExampleSetup(const Identity& identity);

/// Stores configuration, calibration table, setup, the job and a burst of so many pages.
void StoreExample(Flash& memory, const Identity& identity, int burstPages);

}  // namespace simulator
