list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Admod.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvertisingInterstitial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BannerAdView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FullScreenAdView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseAd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseAdFeed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseAdService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseBanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaunchScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardAdvertising.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowBannerOpen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowOpenApp1.cpp
)
