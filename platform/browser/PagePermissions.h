// The page's requests for the computer's devices and the user's attention (camera, microphone,
// screen, location, notifications, the pointer), each answered at once with a refusal, so that
// a page waiting on the answer goes on; nobody is asked. The page's host hears of each refusal
// once per page shown.
#pragma once

class WebBrowserPage;

void DenyPermissionRequests(WebBrowserPage* page);
