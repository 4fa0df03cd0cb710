// The fixture's bookmarks, added through Chromium's own bookmark service when the extension
// is installed into a fresh profile. "1" is the bookmarks bar, "2" Other bookmarks.
chrome.runtime.onInstalled.addListener(async () => {
  const add = (parentId, title, url) => chrome.bookmarks.create(url ? { parentId, title, url } : { parentId, title });
  const kitchen = await add("1", "Küche & Haus");
  await add(kitchen.id, "Rezepte für Kinder", "https://example.com/rezepte?s=1&t=2");
  await add(kitchen.id, "Dark mode", "javascript:void(document.body.style.background='%23000')");
  await add(kitchen.id, "", "https://untitled.example/page?a=1&b=2");
  const inner = await add(kitchen.id, "日本語 – Ünterordner");
  await add(inner.id, "日本語のニュース", "https://news.example/%E6%97%A5?x=1&y=2");
  await add("1", "Debian <&> \"friends\"", "https://www.debian.org/");
  await add("2", "Other one", "https://other.example/");
  const renamed = await add("2", "Old name", "https://renamed.example/");
  await chrome.bookmarks.update(renamed.id, { title: "New name" });
  await add("2", "Last one", "https://last.example/");
});
