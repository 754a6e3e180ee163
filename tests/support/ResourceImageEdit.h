// Copies of a compiled resource image (.res) with one resource left out or changed: the
// program's own resources, made faulty in one place.
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace ResourceImageEdit {

// The image with the resource of this numeric type and name given new data, or left out
// when data is nullopt. Every other entry stays byte for byte.
QByteArray withResource(const QByteArray& image, quint16 type, quint16 name, const std::optional<QByteArray>& data);
// The same for a resource whose type and name are strings, such as a style description.
QByteArray withResource(const QByteArray& image, const QString& type, const QString& name,
                        const std::optional<QByteArray>& data);

} // namespace ResourceImageEdit
