// A fixture that starts every test with the recorder's message switches at their starting
// values and the host's default units, and puts both back afterwards.
#pragma once

#include "PxUnits.h"
#include "instruments/KedvoGiWorldDraw.h"

#include <gtest/gtest.h>

class WorldDrawSwitches : public ::testing::Test {
protected:
    void SetUp() override {
        savedUnits = pxdbCurrentUnits();
        pxdbSetCurrentUnits(PxUnitSettings{});
        setSwitches(false, true, true, false);
    }
    void TearDown() override {
        setSwitches(false, true, true, false);
        pxdbSetCurrentUnits(savedUnits);
    }

    static void setSwitches(bool worldDraw, bool geometry, bool traits, bool parameters) {
        KedvoGiWorldDraw::showWorldDrawCalls = worldDraw;
        KedvoGiWorldDraw::showWorldGeometryCalls = geometry;
        KedvoGiWorldDraw::showSubEntityTraitsCalls = traits;
        KedvoGiWorldDraw::showParameterValues = parameters;
    }

    PxUnitSettings savedUnits;
};
