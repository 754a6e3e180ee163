// Shows the catalogue cards that contain every word of ?q= or of what is typed in the search field.
(function () {
  const input = document.querySelector('.search input');
  const cards = Array.from(document.querySelectorAll('.grid .card'));
  const summary = document.getElementById('summary');

  function show(query) {
    const words = query.trim().toLowerCase().split(/\s+/).filter(Boolean);
    let shown = 0;
    for (const card of cards) {
      const text = card.textContent.toLowerCase();
      card.hidden = !words.every((word) => text.includes(word));
      if (!card.hidden) shown++;
    }
    if (words.length === 0) summary.textContent = '共 ' + cards.length + ' 部影片';
    else if (shown > 0) summary.textContent = '“' + query.trim() + '”：找到 ' + shown + ' 部影片';
    else summary.textContent = '没有找到与“' + query.trim() + '”相关的影片';
  }

  input.value = new URLSearchParams(location.search).get('q') || '';
  input.addEventListener('input', () => show(input.value));
  show(input.value);
})();
