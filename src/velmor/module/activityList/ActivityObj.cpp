/*
 * Binds the columns of an activity row to members and turns the row's JSON text into values.
 * `Data` and `Button` are stored as raw text and parsed only when a caller passes one to `decode`,
 * so broken JSON surfaces there and not while the table is read.
 */
#include "velmor/module/activityList/ActivityObj.h"

#include "platform/value/Json.h"
#include "platform/value/Text.h"

namespace velmor::model {

Table<ActivityObj> ActivityObj::table() {
    using Row = ActivityObj;
    return {"ActivityObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Title", &Row::Title},
             {"Describe", &Row::Describe},
             {"Type", &Row::Type},
             {"BeginTime", &Row::BeginTime},
             {"EndTime", &Row::EndTime},
             {"Data", &Row::Data},
             {"Button", &Row::Button},
             {"State", &Row::State},
             {"Platform", &Row::Platform}}};
}

Value ActivityObj::decode(std::string_view field) const {
    if (field.empty()) return {};
    // The replacement also reaches commas inside quoted strings. A failed parse gives an empty
    // optional, so control falls through to the fault, which names the row by its `BaseId`.
    if (auto value = json::tryParse(replaceAll(field, "，", ","))) return std::move(*value);
    throw DataFault("activity.dat: the JSON of activity " + std::to_string(BaseId) + " is broken");
}

}  // namespace velmor::model
