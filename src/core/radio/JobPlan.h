#pragma once
// The kinds of radio-link job, their steps and the block plan of each kind.

namespace mv {

enum class JobKind : int { Idle = 0, Read = 1, Write = 2, RadioInfo = 3, PortSearch = 9 };

// Steps of a job. 4 and 5 are the block steps; 69 follows a completed plan,
// 70 a refused identification.
namespace job_step {
inline constexpr int None = 0;
inline constexpr int Programme = 1;
inline constexpr int Identification = 2;
inline constexpr int IdentAcknowledge = 3;
inline constexpr int Block = 4;
inline constexpr int BlockAcknowledge = 5;
inline constexpr int EndAfterSuccess = 69;
inline constexpr int EndAfterRefusal = 70;
inline constexpr int EndAfterCancel = 71;  // the user stopped the job
}  // namespace job_step

// BlockAddress starts at FirstAddress; every next block adds BlockLength, and the
// plan is done when the sum reaches EndAddress.
struct BlockPlan {
    int BlockLength = 0;
    int FirstAddress = 0;
    int EndAddress = 0;
};

inline constexpr BlockPlan ReadPlan{64, -64, 7648};      // 0, 64, ..., 7616
inline constexpr BlockPlan WritePlan{16, 0, 7648};       // 16, 32, ..., 7632
inline constexpr BlockPlan RadioInfoPlan{16, 7920, 8192};  // 7936, 7952, ..., 8176

inline constexpr BlockPlan PlanFor(JobKind kind)
{
    switch (kind) {
    case JobKind::Read: return ReadPlan;
    case JobKind::Write: return WritePlan;
    case JobKind::RadioInfo: return RadioInfoPlan;
    default: return BlockPlan{};
    }
}

}  // namespace mv
