/*
 * Sets the golf switches and first motor column from the task name: 21 for golf, otherwise 19.
 */
#include "TaskLayout.h"

#include "TaskCatalogue.h"

void SetGolfLayout(TaskLayout &layout, const QString &taskName)
{
    const bool golf = IsGolfTaskName(taskName);
    layout.G_bGolfTask = golf;
    layout.G_bDoFVDwellTime = golf;
    layout.G_bDoDecayDistCue = false;
    layout.G_lFirstMotorColumn = golf ? 21 : 19;
}
