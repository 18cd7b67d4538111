/*
 * Replaces the screens of Qt's offscreen platform by handing a JSON description to the platform's
 * own configuration function, and supplies the desktop screen the tests start on. Nothing changes
 * on any other platform.
 */
#include "OffscreenScreens.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <qpa/qplatformnativeinterface.h>

bool setOffscreenScreens(const QList<OffscreenScreen> &screens)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    // The platform hands its function out as an untyped pointer.
    auto set = reinterpret_cast<SetConfiguration>(
        reinterpret_cast<quintptr>(native->nativeResourceForIntegration("setConfiguration")));
    // The function is looked up by name on the native interface; a null result means the platform
    // offers no such hook, and the screens stay as they are.
    if (!set)
        return false;
    QJsonArray list;
    for (const OffscreenScreen &screen : screens) {
        // Every screen is given 96 logical dpi; only its name, geometry and device pixel ratio
        // come from the caller.
        list.append(QJsonObject{{"name", screen.name},
                                {"x", screen.geometry.x()},
                                {"y", screen.geometry.y()},
                                {"width", screen.geometry.width()},
                                {"height", screen.geometry.height()},
                                {"logicalDpi", 96},
                                {"dpr", screen.devicePixelRatio}});
    }
    set(QJsonObject{{"screens", list}}, native);
    return true;
}

OffscreenScreen desktopScreen()
{
    return {QStringLiteral("desktop"), QRect(0, 0, 2560, 1440)};
}
