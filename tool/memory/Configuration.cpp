#include "tool/memory/Configuration.h"

#include "platform/text/Encoding.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"

namespace quova {
namespace {

constexpr int FieldSize = 20;
constexpr BurstChannel LaterChannel{544.10413812003, -7756280.7310536};
constexpr char UnsetSerialNumber[] = "SN";

double TemperatureFactor(double rawTemperature) {
    return rawTemperature / (1 << 24) + 1;
}

BurstChannel DefaultChannel(const Identity& tool) {
    return tool.HasPressureGain() ? LaterChannel : BurstChannel();
}

QString PointText(double value) {
    return platform::FormatGeneral(value, platform::Locale());
}

QByteArray Field(QByteArrayView page, int index, const QString& unset) {
    const QByteArrayView field = page.sliced(index * FieldSize, FieldSize);
    return field.startsWith(ErasedByte) ? unset.toLatin1() : field.toByteArray();
}

QString WithoutZeros(QByteArray field) {
    return platform::DecodeText(field.replace('\0', QByteArrayView()));
}

QString NumberField(const QString& typed, const platform::Locale& locale) {
    const QString text = typed.trimmed().replace(QLatin1Char(locale.DecimalSeparator), u'.');
    const auto number = platform::ParseNumber(text, platform::Locale());
    if (!number) throw platform::Error(u'\'' + typed + "' is not a valid number");
    return text.size() > FieldSize ? PointText(*number) : text;
}

}  // namespace

double BurstChannel::RawPressure(double burstCounts, double rawTemperature) const {
    return TemperatureFactor(rawTemperature) * (BurstGain * burstCounts) + BurstOffset;
}

double BurstChannel::BurstCounts(double rawPressure, double rawTemperature) const {
    return (rawPressure - BurstOffset) / (TemperatureFactor(rawTemperature) * BurstGain);
}

Configuration DefaultConfiguration(const Identity& tool) {
    return {{}, DefaultChannel(tool)};
}

Configuration DecodeConfigPage(QByteArrayView page, const Identity& tool) {
    Configuration config = DefaultConfiguration(tool);
    ConfigFields& fields = config.Fields;
    fields.SerialNumber = WithoutZeros(Field(page, 0, UnsetSerialNumber));
    fields.BurstGain = WithoutZeros(Field(page, 1, PointText(LaterChannel.BurstGain)));
    fields.BurstOffset = WithoutZeros(Field(page, 2, PointText(LaterChannel.BurstOffset)));
    const QByteArray pressureGainText = Field(page, 3, QString::number(DefaultPressureGain));

    const auto gain = platform::ParseNumber(fields.BurstGain, platform::Locale());
    const auto offset = platform::ParseNumber(fields.BurstOffset, platform::Locale());
    const auto pressureGain = platform::ParseNumber(pressureGainText.constData(), '.');  // up to its first zero byte
    if (gain && offset && pressureGain) {
        config.Channel = {*gain, *offset};
        fields.PressureGain = platform::Trunc(*pressureGain);
    }
    return config;
}

ConfigFields WithDefaults(ConfigFields fields, const Identity& tool) {
    const BurstChannel defaults = DefaultChannel(tool);
    if (fields.SerialNumber.isEmpty()) fields.SerialNumber = UnsetSerialNumber;
    if (fields.BurstGain.isEmpty()) fields.BurstGain = PointText(defaults.BurstGain);
    if (fields.BurstOffset.isEmpty()) fields.BurstOffset = PointText(defaults.BurstOffset);
    return fields;
}

QByteArray EncodeConfigPage(const ConfigFields& typed, const Identity& tool, const platform::Locale& locale) {
    const ConfigFields fields = WithDefaults(typed, tool);
    const QString texts[] = {fields.SerialNumber, NumberField(fields.BurstGain, locale),
                             NumberField(fields.BurstOffset, locale), QString::number(fields.PressureGain)};
    QByteArray page;
    for (const QString& text : texts) page += platform::EncodeText(text).leftJustified(FieldSize, '\0', true);
    return page.leftJustified(ToolPageSize, '\0');
}

}  // namespace quova
