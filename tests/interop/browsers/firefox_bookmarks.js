// The fixture's bookmarks, added through Firefox's own bookmark service.
const B = PlacesUtils.bookmarks;
const day = 86400000;
const at = n => new Date(Date.UTC(2024, 0, 1) + n * day);
const add = (parentGuid, info) => B.insert(Object.assign({ parentGuid }, info));
const kitchen = await add(B.menuGuid, { type: B.TYPE_FOLDER, title: "Küche & Haus", dateAdded: at(0) });
await add(kitchen.guid, { url: "https://example.com/rezepte?s=1&t=2", title: "Rezepte für Kinder", dateAdded: at(1) });
await add(kitchen.guid, { type: B.TYPE_SEPARATOR });
await add(kitchen.guid, { url: "javascript:void(document.body.style.background='%23000')", title: "Dark mode", dateAdded: at(2) });
await add(kitchen.guid, { url: "https://untitled.example/page?a=1&b=2", title: "", dateAdded: at(3) });
const inner = await add(kitchen.guid, { type: B.TYPE_FOLDER, title: "日本語 – Ünterordner", dateAdded: at(4) });
await add(inner.guid, { url: "https://news.example/%E6%97%A5?x=1&y=2", title: "日本語のニュース", dateAdded: at(5) });
await add(B.menuGuid, { type: B.TYPE_SEPARATOR });
await add(B.menuGuid, { url: "https://www.debian.org/", title: "Debian <&> \"friends\"", dateAdded: at(6) });
await add(B.toolbarGuid, { url: "https://toolbar.example/", title: "On the toolbar", dateAdded: at(7) });
await add(B.toolbarGuid, { url: "place:sort=8&maxResults=10", title: "Most Visited (query)", dateAdded: at(8) });
await add(B.unfiledGuid, { url: "https://other.example/", title: "Other one", dateAdded: at(9) });
// A later change of the title stamps lastModified.
const renamed = await add(B.unfiledGuid, { url: "https://renamed.example/", title: "Old name", dateAdded: at(10) });
await B.update({ guid: renamed.guid, title: "New name", lastModified: at(11) });
await PlacesUtils.tagging.tagURI(Services.io.newURI("https://www.debian.org/"), ["linux"]);
const tree = await PlacesUtils.promiseBookmarksTree(B.rootGuid);
return JSON.stringify(tree).length;
