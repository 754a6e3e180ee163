#include "MFCVisualManager.h"
#include "DockingManager.h"
#include "MFCToolTipInfo.h"
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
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
    if (!g_pInstance)
        g_pInstance.reset(static_cast<CMFCVisualManager*>(g_pDefaultManagerClass->CreateObject()));
    return g_pInstance.get();
}

void CMFCVisualManager::ApplyLook()
{
    // Setting a style repolishes every widget: only when the look really changes.
    if (qApp && QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

const CRuntimeClass* CMFCVisualManager::GetDefaultManager() { return g_pDefaultManagerClass; }

bool CMFCVisualManager::GetToolTipInfo(CMFCToolTipInfo&, UINT) { return false; }
