// Gives the memory that the engine freed in this process back to the system once a page has
// loaded. The C library keeps freed blocks for reuse, so that every page visited would otherwise
// leave the process larger, though nothing of the old page is alive any more.
#pragma once

class QWebEnginePage;

void ReturnFreedMemoryAfterLoads(QWebEnginePage* page);
