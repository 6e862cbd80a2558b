#include "platform/text/Encoding.h"

#include <QStringDecoder>

namespace platform {
namespace {

/// The characters 0x80 to 0x9F of Windows-1252; all others are those of Latin-1.
constexpr QStringView HighCharacters = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

}  // namespace

QString DecodeText(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;

    text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) c = HighCharacters[c.unicode() - 0x80];
    }
    return text;
}

QByteArray EncodeText(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const qsizetype high = c.unicode() > 0xFF ? HighCharacters.indexOf(c) : -1;
        bytes += high >= 0 ? static_cast<char>(0x80 + high) : c.toLatin1();
    }
    return DecodeText(bytes) == text ? bytes : text.toUtf8();
}

}  // namespace platform
