#pragma once

#include "component/layout/HBox.h"

namespace velmor::model {
class ConfigCardObj;
}

namespace velmor::ui {

/// A card's stars in a row, followed by the empty ones that its grade still holds.
class CardQualityStar : public HBox {
public:
    explicit CardQualityStar(const Ref<model::ConfigCardObj>& definition = nullptr, bool isShowEmpty = true,
                             double gap = 0, double w = 0, double h = 0);

    void setCardObj(const Ref<model::ConfigCardObj>& definition);

private:
    void addStars(int count, int grade);

    bool isShowEmpty_;
};

}  // namespace velmor::ui
