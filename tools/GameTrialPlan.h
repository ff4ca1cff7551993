#pragma once

#include <QString>
#include <QStringList>

// The game video's plan: 16 shots of 60 frames each. Within a shot the trial starts at frame 0
// and its events follow at the frames below; the target corner cycles 1 to 4. The trial table
// has one ignored column after the phases.
inline constexpr int kGameShots = 16;
inline constexpr int kGameShotFrames = 60;

inline QString GameTableText(int rows = kGameShots)
{
    QStringList lines = {QStringLiteral(
        "trial,condition shooter,condition shot,condition corner,phase start,phase trial on,"
        "phase prep,phase body,phase shot,phase rt,phase off,note")};
    for (int r = 1; r <= rows; ++r) {
        const int start = (r - 1) * kGameShotFrames;
        lines.append(QStringLiteral("%1,Shooter %2,Wrist,%3 corner,%4,%5,%6,%7,%8,%9,%10,x")
                         .arg(r)
                         .arg(r % 2 + 1)
                         .arg((r - 1) % 4 + 1)
                         .arg(start)
                         .arg(start + 2)
                         .arg(start + 15)
                         .arg(start + 18)
                         .arg(start + 22)
                         .arg(start + 24)
                         .arg(start + 32));
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
