-- The thumbnails of the colouring menu.

local subjects = { "cat", "dog", "cow", "pig", "horse", "lion", "elephant", "giraffe", "monkey", "owl", "tropical-fish", "turtle", "butterfly", "rocket", "automobile", "sailboat", "house", "tulip", "red-apple", "drum" }

for i, subject in ipairs(subjects) do
  picture { name = "thumbs/fill/" .. i - 1, size = { 240, 170 }, svg = {
    rect(0, 0, 240, 170, lighter(bright(i), 0.7), { rx = 20 }), icon(subject, 120, 85, 136),
  } }
end
