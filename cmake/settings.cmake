# The publisher's addresses, identifiers and ad settings. With the defaults the app sends nothing anywhere.

# Any arguments after the description are the only values that the setting may take.
function(chimewood_setting name default description)
  set(CHIMEWOOD_${name} "${default}" CACHE STRING "${description}")
  set(choices ${ARGN})
  if(choices)
    set_property(CACHE CHIMEWOOD_${name} PROPERTY STRINGS ${choices})
    if(NOT CHIMEWOOD_${name} IN_LIST choices)
      string(REPLACE ";" ", " choices "${choices}")
      message(FATAL_ERROR "CHIMEWOOD_${name} is \"${CHIMEWOOD_${name}}\", but can only be one of ${choices}")
    endif()
  endif()
endfunction()

chimewood_setting(PACKAGE_NAME "com.example.chimewood" "The app's identifier in the store")
chimewood_setting(HOMEPAGE "https://example.com/chimewood/" "The app's web page, ending in /, above screenshots/")
chimewood_setting(PACKS_URL "" "Where missing content packs are downloaded from")

# Cross-promotion.
chimewood_setting(STORAGE_ENDPOINT "" "The web address under which the storage service serves its buckets")
chimewood_setting(STORAGE_BUCKET "" "The bucket with the catalogue, as bucket://NAME/")
chimewood_setting(SERVER_URL "" "The server that stands in for the bucket, ending in a slash")
chimewood_setting(PROBE_HOST "example.com" "The host that is asked to find out whether the network works")
foreach(account TAVORIN VARNEL IBREL)
  string(TOLOWER ${account} page)
  chimewood_setting(DEVELOPER_PAGE_${account} "https://example.com/developers/${page}" "An account's page in the store")
endforeach()

# Ads.
foreach(unit APP BANNER RECT INTERSTITIAL REWARDED APP_OPEN NATIVE NATIVE_FIRST)
  string(TOLOWER ${unit} id)
  chimewood_setting(AD_${unit} "house/${id}" "An identifier with the ad network")
endforeach()
foreach(unit APP BANNER INTERSTITIAL REWARDED APP_OPEN NATIVE)
  string(TOLOWER ${unit} id)
  chimewood_setting(AD_SAMPLE_${unit} "sample/${id}" "The ad network's sample identifier, used in test mode")
endforeach()
chimewood_setting(AD_TEST_DEVICE_1 "00000000000000000000000000000001" "A device that gets only test ads")
chimewood_setting(AD_TEST_DEVICE_2 "00000000000000000000000000000002" "A device that gets only test ads")
# What every ad request says of the player. docs/services.md explains what they mean for an app for young children.
set(tags true false unspecified)
chimewood_setting(AD_CHILD_DIRECTED "false" "Whether ad requests are treated as directed at children" ${tags})
chimewood_setting(AD_UNDER_AGE_OF_CONSENT "unspecified"
                  "Whether ad requests are treated as from a user under the age of consent" ${tags})
chimewood_setting(AD_MAX_CONTENT_RATING "T" "The highest content rating of the ads that may be shown" G PG T MA)

set(CHIMEWOOD_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/src/platform/settings.h.in ${CHIMEWOOD_GENERATED_DIR}/platform/settings.h
               @ONLY ESCAPE_QUOTES)
