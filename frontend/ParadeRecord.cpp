/*
 * Copies its arguments into the record, so they need not outlive the call.
 */
#include "frontend/ParadeRecord.h"

ParadeRecord::ParadeRecord(const std::string& modelName, const Vector3& startAt, float zSpeed, float spinRate,
                           int32_t wait)
    : model(modelName), start(startAt), speed(zSpeed), spin(spinRate), delay(wait) {}
