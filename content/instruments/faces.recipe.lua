-- The faces of the variant buttons: each shows the place that its variant is played in.

local faces = {
  piano = { "musical-keyboard", "abacus", "star" },
  drum = { "drum", "long-drum", "cooking" },
  flute = { "herb", "rainbow", "snowflake" },
  guitar = { "camping", "guitar", "desert-island" },
  saxophone = { "night-with-stars", "circus-tent", "tropical-fish" },
  xylophone = { "bear", "palm-tree", "rocket" },
  harp = { "castle", "cherry-blossom", "spiral-shell" },
}

for instrument, icons in pairs(faces) do
  for variant, name in ipairs(icons) do
    picture { name = "instruments/faces/" .. instrument .. variant, size = { 108, 112 }, svg = {
      slab(4, 2, 100, 102, ({ "yellow", "blue", "pink" })[variant]), icon(name, 54, 48, 66),
    } }
  end
end
