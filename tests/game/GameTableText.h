#pragma once

#include <QString>
#include <QStringList>

// A playable trial table: 16 trials, the corner cycling 1 to 4, each trial 60 frames of the
// video with its phases 10 frames into it; one ignored column after the phases.
inline QString GameTableText(int rows = 16)
{
    QStringList lines = {QStringLiteral(
        "trial,condition shooter,condition shot,condition corner,phase start,phase trial on,"
        "phase prep,phase body,phase shot,phase rt,phase off,note")};
    for (int r = 1; r <= rows; ++r) {
        const int start = (r - 1) * 60;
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
