#pragma once
// Every screen the screenshot tool renders, with the sample data it needs.

#include "tools/screenshots/SampleData.h"

#include <QString>
#include <functional>
#include <vector>

class GroupSheets;
class QWidget;

struct ScreenShot {
    QString name;
    SampleData::Kind sample;
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> afterShow;  // e.g. hover a clock
    bool alsoScaled = false;                   // its picture also at one and a half
};

namespace ScreenCatalog {
// The group screens show `sheets`, which must outlive the shots.
std::vector<ScreenShot> all(GroupSheets &sheets);
}
