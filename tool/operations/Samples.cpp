#include "tool/operations/Samples.h"

#include "platform/text/Error.h"

namespace quova {

LiveSample GetSample(Session& session, const std::optional<ToolCalibration>& calibration) {
    const auto payload = session.Link.Sample();
    if (!payload) throw platform::Error("No sample received");
    LiveSample sample{static_cast<int>(BigEndian(*payload, 0, 3)), static_cast<int>(BigEndian(*payload, 3, 3)), {}};
    const Algorithm method = session.Operator.Settings().Method;
    if (calibration) sample.Values = calibration->Convert(method, sample.RawPressure, sample.RawTemperature);
    return sample;
}

LiveBurstSample GetBurstSample(Session& session, int rawTemperature,
                               const std::optional<ToolCalibration>& calibration) {
    const auto payload = session.Link.BurstSample();
    if (!payload) throw platform::Error("No sample recieved");
    LiveBurstSample sample{static_cast<int>(BigEndian(*payload, 0, 2)), {}};
    const Algorithm method = session.Operator.Settings().Method;
    if (calibration)
        sample.Values = calibration->ConvertBurstSample(method, session.Channel, sample.Raw, rawTemperature);
    return sample;
}

}  // namespace quova
