// Reads a style description (a resource of type "STYLE_XML"): the colours, gradients and
// metrics from which a visual manager draws one colour scheme.
#pragma once
#include <QColor>
#include <QString>
#include <optional>

class QByteArray;

struct StyleColours {
    struct Gradient {
        QColor from;
        QColor to;
        friend bool operator==(const Gradient&, const Gradient&) = default;
    };

    QString name;
    QColor face;          // bars, menus and the frame's background
    QColor text;
    QColor border;
    QColor highlight;     // hovered and pressed items
    QColor highlightText;
    Gradient caption;     // the frame's caption, top to bottom
    Gradient bar;         // toolbars and the status bar, top to bottom
    int borderWidth = 1;
    int cornerRadius = 0;

    friend bool operator==(const StyleColours&, const StyleColours&) = default;
};

class CStyleDescriptionReader {
public:
    // nullopt unless the data is a well-formed description that gives every colour and
    // gradient; the metrics keep their defaults when left out.
    static std::optional<StyleColours> Parse(const QByteArray& xml);

    // The description of this name in the resource modules, or in the resource image file
    // at path when one is given; nullopt when it is missing or unreadable.
    static std::optional<StyleColours> Load(const QString& name, const QString& path = QString());
};
