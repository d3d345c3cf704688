/*
 * Checks and compares the text typed into score cells. One shared parser skips leading spaces,
 * takes one optional sign and then the run of ASCII digits after it. The validity checks accept
 * only spaces after those digits, and the group check also bounds the value by kGroupMin and
 * kGroupMax. The knockout comparison orders texts by sign, then digit count, then digits, without
 * converting them, so no run of digits can overflow.
 */
#include "core/ScoreCell.h"

namespace {

struct Parsed {
    bool negative = false;
    QStringView digits;  // leading digits, possibly empty
    qsizetype end = 0;   // index just past the digits
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Only the plain space counts as blank here, not tabs. Example: "  -07x" gives negative, digits
// "07" and end 5, which points at the 'x'.
Parsed parseLeadingNumber(QStringView text)
{
    Parsed p;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        p.negative = text[i] == u'-';
        ++i;
    }
    const qsizetype start = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    p.digits = text.mid(start, i - start);
    p.end = i;
    return p;
}

QStringView withoutLeadingZeros(QStringView digits)
{
    qsizetype i = 0;
    // At least one digit is always kept, so "000" becomes "0"; an empty run stays empty.
    while (i + 1 < digits.size() && digits[i] == u'0')
        ++i;
    return digits.mid(i);
}

} // namespace

namespace ScoreCell {

// A text made only of spaces is not empty.
bool isEmpty(QStringView text) { return text.isEmpty(); }

bool isWholeNumber(QStringView text)
{
    // Example: " 12 " passes, while "+" (no digits) and "1 2" (text after the digits) fail.
    const Parsed p = parseLeadingNumber(text);
    if (p.digits.isEmpty())
        return false;
    for (qsizetype i = p.end; i < text.size(); ++i) {
        if (text[i] != u' ')
            return false;
    }
    return true;
}

bool isValidGroupCell(QStringView text)
{
    if (text.isEmpty())
        return true;
    if (!isWholeNumber(text))
        return false;
    const Parsed p = parseLeadingNumber(text);
    const QStringView digits = withoutLeadingZeros(p.digits);
    // Bounding the digit count before toInt keeps the conversion inside int; "0000012" counts as
    // two digits.
    if (digits.size() > 6)
        return false;
    const int magnitude = digits.toInt();
    const int v = p.negative ? -magnitude : magnitude;
    return v >= kGroupMin && v <= kGroupMax;
}

bool isValidKnockoutCell(QStringView text) { return text.isEmpty() || isWholeNumber(text); }

// Validity is not checked: the leading number is read and anything after it is ignored, and a text
// with no digits gives zero.
double value(QStringView text)
{
    const Parsed p = parseLeadingNumber(text);
    double v = 0.0;
    for (QChar c : p.digits)
        v = v * 10.0 + (c.unicode() - u'0');
    return p.negative ? -v : v;
}

int compareKnockout(QStringView a, QStringView b)
{
    // An empty text sorts below any non-empty one, and two empty texts are equal: for empty a and
    // non-empty b this gives 0 - 1 = -1.
    if (a.isEmpty() || b.isEmpty())
        return int(!a.isEmpty()) - int(!b.isEmpty());
    const Parsed pa = parseLeadingNumber(a);
    const Parsed pb = parseLeadingNumber(b);
    const QStringView da = withoutLeadingZeros(pa.digits);
    const QStringView db = withoutLeadingZeros(pb.digits);
    // "-0", "+000" and a text with no digits all count as zero, so they compare equal to each
    // other.
    const bool zeroA = da.isEmpty() || da == u"0";
    const bool zeroB = db.isEmpty() || db == u"0";
    const int signA = zeroA ? 0 : (pa.negative ? -1 : 1);
    const int signB = zeroB ? 0 : (pb.negative ? -1 : 1);
    if (signA != signB)
        return signA < signB ? -1 : 1;
    if (signA == 0)
        return 0;
    int magnitude = 0;
    // Once leading zeros are gone, more digits mean a larger magnitude, and for equal lengths the
    // character order of ASCII digits is numeric order. Example: for "-15" and "-9", the magnitude
    // is 1 and the sign is -1, so the result is -1.
    if (da.size() != db.size())
        magnitude = da.size() < db.size() ? -1 : 1;
    else
        magnitude = da.compare(db);
    magnitude = magnitude < 0 ? -1 : (magnitude > 0 ? 1 : 0);
    return signA * magnitude;
}

} // namespace ScoreCell
