#pragma once

#include "core/Platform.h"
#include "platform/event/Observable.h"

namespace velmor::model {

/// Where a sweep stands.
class WipeOutObj : public Record {
public:
    Observable<bool> isRun{*this, "isRun"};       ///< From the first request until the sweep has ended.
    Observable<int> count{*this, "count"};        ///< The number of the run under way, from 1.
    Observable<int> maxCount{*this, "maxCount"};  ///< The runs asked for.
};

}  // namespace velmor::model
