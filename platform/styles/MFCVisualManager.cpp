#include "MFCVisualManager.h"
#include "DockingManager.h"
#include "LookStyle.h"
#include "MFCToolTipInfo.h"
#include "ToolTipLook.h"
#include "VisualManagerLooks.h"
#include <QApplication>
#include <QToolTip>
#include <memory>

namespace {
const CRuntimeClass* g_pDefaultManagerClass = &CMFCVisualManager::runtimeClass;
std::unique_ptr<CMFCVisualManager> g_pInstance;
} // namespace

const CRuntimeClass CMFCVisualManager::runtimeClass =
    CRuntimeClass::dynamic<CMFCVisualManager>("CMFCVisualManager", &CObject::runtimeClass);

const CRuntimeClass* CMFCVisualManager::GetRuntimeClass() const { return &runtimeClass; }

void CMFCVisualManager::SetDefaultManager(const CRuntimeClass* pRTI)
{
    if (!pRTI || !pRTI->IsDerivedFrom(&runtimeClass))
        return;
    g_pInstance.reset();
    g_pDefaultManagerClass = pRTI;
    CDockingManager::SetDockingMode(DT_STANDARD);
    if (CMFCVisualManager* manager = GetInstance())
        manager->ApplyLook();
}

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    if (!g_pInstance) {
        g_pInstance.reset(static_cast<CMFCVisualManager*>(g_pDefaultManagerClass->CreateObject()));
        // Tooltips that follow the style ask the manager in use, whichever it is by then.
        AfxSetToolTipLookSource([](CMFCToolTipInfo& params, UINT nType) {
            CMFCVisualManager* manager = GetInstance();
            return manager && manager->GetToolTipInfo(params, nType);
        });
    }
    return g_pInstance.get();
}

void CMFCVisualManager::ApplyLook()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Setting the style repolishes and repaints every widget, the frame's bars included.
    auto* style = new CLookStyle(GetLook());
    QApplication::setStyle(style);
    const QPalette palette = style->lookPalette();
    QApplication::setPalette(palette);
    // Qt hands a new application palette on only once the event loop runs; the frame's
    // widgets, made at start-up before it does, are given it here.
    QEvent change(QEvent::ApplicationPaletteChange);
    for (QWidget* widget : QApplication::allWidgets())
        QCoreApplication::sendEvent(widget, &change);
    // The classic look leaves tooltips to the system's colours, which follow the palette.
    QToolTip::setPalette(palette);
}

VisualLook CMFCVisualManager::GetLook() const { return LookOfManagerClass(GetRuntimeClass()); }

const CRuntimeClass* CMFCVisualManager::GetDefaultManager() { return g_pDefaultManagerClass; }

bool CMFCVisualManager::GetToolTipInfo(CMFCToolTipInfo&, UINT) { return false; }
