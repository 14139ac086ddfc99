-- The catalogue that answers while no publisher is configured. src/desktop/services/sample_catalogue.h serves it.

local samples = {
  { id = "farm", name = "Sample Farm", colour = "green", icon = "cow-face", extra = "sunflower" },
  { id = "space", name = "Sample Rockets", colour = "purple", icon = "rocket", extra = "ringed-planet" },
  { id = "sea", name = "Sample Seaside", colour = "blue", icon = "tropical-fish", extra = "spiral-shell" },
  { id = "bakery", name = "Sample Bakery", colour = "pink", icon = "cupcake", extra = "strawberry" },
  { id = "trains", name = "Sample Trains", colour = "yellow", icon = "locomotive", extra = "cloud" },
  { id = "dinosaurs", name = "Sample Dinosaurs", colour = "orange", icon = "sauropod", extra = "palm-tree" },
}

local ownPackage = "@PACKAGE@"
local function packageOf(sample) return "com.example.sample." .. sample.id end

local records = each(samples, function(sample, i)
  local rays = each(10, function(ray) return place(100, 92, path("M0 0L-26-170H26Z", "white"), { rotate = ray * 36 }) end)
  picture {
    name = "more_apps/samples/" .. sample.id, size = 200, scale = 1.6,
    svg = {
      rect(0, 0, 200, 200, radial(lighter(sample.colour, 0.6), sample.colour)),
      group({ opacity = 0.18 }, rays),
      outlined("white", 3, icon(sample.extra, 160, 42, 50, { rotate = 10 })),
      outlined("white", 4, icon(sample.icon, 94, 90, 122)),
      rect(0, 160, 200, 40, darker(sample.colour)),
      text("Sample", 100, 178, 27),
    },
  }
  return {
    App_ID = i + 1, AppName = sample.name, AppBundleID = packageOf(sample), Age = 3, IsCoppa = "YES",
    UTM_Link = "https://example.com/apps/" .. sample.id .. "?from=panel",
    UTM_Link_IconAds = "https://example.com/apps/" .. sample.id .. "?from=icon",
    Icon_Link_Playstore = "https://samples.example.com/" .. sample.id,
  }
end)
table.insert(records, { App_ID = 1, AppName = "Chimewood", AppBundleID = ownPackage, Age = 6, IsCoppa = "YES", ColorCode = palette.blue })
data { name = "more_apps/samples/catalogue", value = { AllAppsTavorin = records } }

local account = { { [ownPackage] = each(samples, function(sample) return { bundle_name = packageOf(sample) } end) } }
data {
  name = "more_apps/samples/account",
  value = { MoreAppsTavorin = account, MoreAppsVarneldrelk = account, MoreAppsIbrelDrelk = account },
}
