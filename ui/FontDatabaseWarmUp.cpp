#include "ui/FontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace reelmark {

FontDatabaseWarmUp::FontDatabaseWarmUp()
{
    // The application waits for the global pool's tasks before it ends.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

} // namespace reelmark
