// A page's script that notes each key the page is given, with its modifiers, in window.keys
// ("Ctrl+Shift+R", "a"), for a test to read back.
#pragma once

inline constexpr char kPageKeyLog[] = R"(<script>
window.keys = [];
document.addEventListener('keydown', e => window.keys.push(
    (e.ctrlKey ? 'Ctrl+' : '') + (e.shiftKey ? 'Shift+' : '') + (e.altKey ? 'Alt+' : '') + e.key));
</script>)";
