/*
 * Makes a dialog's font from the application's font, overridden by what the template states.
 */
#include "DialogFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRawFont>

using namespace Qt::StringLiterals;

namespace {

QString shellFamily()
{
    const QFont uiFont = QApplication::font();
    if (QFontDatabase::writingSystems(uiFont.family()).contains(QFontDatabase::SimplifiedChinese))
        return uiFont.family();
    // Otherwise the family Qt would fall back to for Simplified Chinese text, if there is one.
    const QRawFont chinese = QRawFont::fromFont(uiFont, QFontDatabase::SimplifiedChinese);
    return chinese.isValid() ? chinese.familyName() : uiFont.family();
}

bool isShellFont(const CDialogTemplate& dlg)
{
    // DS_SHELLFONT combines two bits, so both must be set; one alone does not count.
    return (dlg.style & DS_SHELLFONT) == DS_SHELLFONT
        || dlg.typeface.compare(u"MS Shell Dlg"_s, Qt::CaseInsensitive) == 0
        || dlg.typeface.compare(u"MS Shell Dlg 2"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

QFont AfxDialogFont(const CDialogTemplate& dlg)
{
    QFont font = QApplication::font();
    if (!(dlg.style & DS_SETFONT))
        return font;
    font.setFamily(isShellFont(dlg) ? shellFamily() : dlg.typeface);
    if (dlg.pointSize > 0)
        font.setPointSize(dlg.pointSize);
    // Zero keeps the application's weight; others are held to the range Qt accepts.
    if (dlg.weight > 0)
        font.setWeight(QFont::Weight(std::clamp<int>(dlg.weight, 1, 1000)));
    font.setItalic(dlg.italic);
    return font;
}
