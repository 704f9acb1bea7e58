/*
 * Applies typed channel text to an image: frequencies and tones are normalised, encoded and
 * written through the channel codec. The returned text or FrequencyEdit tells the window what to
 * show and whether to warn. The Filter functions replay pasted text through the same key filters
 * one character at a time, each call made as if nothing were selected.
 */
#include "model/EditRules.h"

#include "model/Codecs.h"

namespace zr515 {

FrequencyEdit CommitRxText(RadioImage &image, int n, const QString &typed, const BandState &band,
                           NewChannelCaller caller)
{
    FrequencyEdit result;
    if (typed.isEmpty()) {
        // The returned FrequencyEdit stays at its defaults: empty text, no warning and no channel
        // created.
        ClearChannel(image, n);
        return result;
    }
    const NormalisedFrequency normalised = NormaliseFrequencyText(typed, band.low, band.high);
    result.text = normalised.text;
    result.outOfRange = normalised.outOfRange;
    if (IsChannelEmpty(image, n)) {
        InitNewChannel(image, n, caller);
        result.createdChannel = true;
    }
    // An empty channel shows no TX whatever its bytes hold.
    const bool showsTx = !result.createdChannel && DecodeTx(image, n).valid;
    const FrequencyBcd bytes = EncodeFrequency(result.text);
    // showsTx was read before this write, so a channel whose TX was absent or was just created
    // gets a TX equal to the new RX.
    SetRxBytes(image, n, bytes);
    if (!showsTx)
        SetTxBytes(image, n, bytes);
    return result;
}

FrequencyEdit CommitTxText(RadioImage &image, int n, const QString &typed, const BandState &band,
                           TxEditStyle style)
{
    FrequencyEdit result;
    if (typed.isEmpty()) {
        if (style == TxEditStyle::FrequencyCopy)
            ClearTxFrequency(image, n);
        else
            ClearTx(image, n);
        return result;
    }
    // TX is bounded by upperLimit rather than high, so a 400 MHz radio with scramble enabled
    // accepts a TX up to 520.
    const NormalisedFrequency normalised = NormaliseFrequencyText(typed, band.low, band.upperLimit);
    result.text = normalised.text;
    result.outOfRange = normalised.outOfRange;
    if (style == TxEditStyle::ChannelEdit && !DecodeTx(image, n).valid)
        SetEncodeTone(image, n, ToneWord{});
    SetTxBytes(image, n, EncodeFrequency(result.text));
    return result;
}

QString CommitToneText(RadioImage &image, int n, ToneSide side, const QString &typed)
{
    const QString text = NormaliseToneText(typed);
    const ToneWord word = EncodeToneText(text);
    if (side == ToneSide::Decode)
        SetDecodeTone(image, n, word);
    else
        SetEncodeTone(image, n, word);
    return text;
}

QString FilterFrequencyText(const QString &text)
{
    QString result;
    for (const QChar typed : text) {
        const QChar accepted = FilterKeyPress(result, false, typed);
        // Backspace and Enter come back as accepted keys, but they are edit actions rather than
        // text, so they are dropped instead of being appended.
        if (!accepted.isNull() && accepted != u'\b' && accepted != u'\r')
            result.append(accepted);
    }
    return result;
}

QString FilterToneText(const QString &text, int maxLength, bool lowerCaseRejected)
{
    QString result;
    for (const QChar typed : text) {
        const QChar accepted = FilterToneKey(result, false, typed, maxLength, lowerCaseRejected);
        if (!accepted.isNull() && accepted != u'\b')
            result.append(accepted);
    }
    return result;
}

} // namespace zr515
